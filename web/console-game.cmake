# Builds the console game that the page's tests compare the page with: the
# native compiler, not the toolchain of the page's build, and no tests.
# -DSOURCE=<tree> -DBUILD=<dir>
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=EMSDK
          ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD} -G Ninja
          -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=c++
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target huszonegy
                COMMAND_ERROR_IS_FATAL ANY)
