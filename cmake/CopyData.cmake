# Copies the shipped data beside the program. Files the program rewrites
# (players, histories, the order of kinds) are copied only when absent or empty.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "^pictures/")
    continue()  # compiled into the program
  endif()
  set(dest ${DST}/${f})
  string(TOLOWER "${f}" lower)
  if(lower MATCHES "^(order1|player1|kiroku1[0-9])\\.dat$" AND EXISTS ${dest})
    file(SIZE ${dest} size)
    if(size GREATER 0)
      continue()
    endif()
  endif()
  get_filename_component(dir ${dest} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${dest} ONLY_IF_DIFFERENT)
endforeach()
