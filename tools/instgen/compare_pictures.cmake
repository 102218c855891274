# cmake -DINSTGEN=… -DOUT=… -DCOMMITTED=… -P compare_pictures.cmake: draws the pictures into OUT
# and fails unless each is byte for byte the committed one, and no picture is missing or extra.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${INSTGEN} ${OUT} RESULT_VARIABLE drawn OUTPUT_QUIET)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "instgen failed (${drawn})")
endif()
file(GLOB fresh RELATIVE ${OUT} ${OUT}/*.png)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*.png)
if(NOT fresh STREQUAL committed)
  message(FATAL_ERROR "instgen draws ${fresh}, resources/instruments holds ${committed}")
endif()
foreach(picture IN LISTS fresh)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${picture}
                          ${COMMITTED}/${picture} RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${picture} differs from what instgen draws: run instgen "
                        "resources/instruments and commit the pictures")
  endif()
endforeach()
