# cmake -DGAME=DIR -DWEB=DIR -P GameFolder.cmake: the game folder DIR into the web folder: every
# file as it is but the archive, which goes gzip-compressed (without a time stamp, so two builds
# give the same bytes), and game-files.json, the list of the files the page puts into the module's
# file system (the archive under its own name).
file(GLOB_RECURSE files RELATIVE ${GAME} ${GAME}/*)
list(FILTER files EXCLUDE REGEX "^kelbo_t[0-9]+\\.bmp$")
list(SORT files)
set(list "")
foreach(file ${files})
  if(file STREQUAL "data/kelbo_t.red")
    file(MAKE_DIRECTORY ${WEB}/data)
    execute_process(COMMAND gzip -9nc ${GAME}/${file} OUTPUT_FILE ${WEB}/${file}.gz RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "gzip failed on ${GAME}/${file}")
    endif()
  else()
    configure_file(${GAME}/${file} ${WEB}/${file} COPYONLY)
  endif()
  string(APPEND list "${comma}\n  \"${file}\"")
  set(comma ",")
endforeach()
file(WRITE ${WEB}/game-files.json "[${list}\n]\n")
