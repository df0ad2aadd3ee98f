# Run by CPack on its staging tree before it packs it (CPACK_PRE_BUILD_SCRIPTS):
# the compiler's .comment and the .note section leave every ELF file, as
# Debian's own packaging strips them; strip alone keeps both.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    execute_process(COMMAND "${CPACK_ZENTIL_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "${CPACK_ZENTIL_STRIP} could not remove .comment and .note from ${file}: ${failed}")
    endif()
  endif()
endforeach()
