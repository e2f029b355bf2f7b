# cmake --install: the four programs in bin/, the sample program family as a
# program folder to copy (share/zerudaro/samples, with democalc beside the
# descriptions, where the root looks for a run program), the documents and
# the manual pages.
include(GNUInstallDirs)

set(zerudaroShare "${CMAKE_INSTALL_DATADIR}/zerudaro")
install(TARGETS zerudaro vaduvoz inpc democalc RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

get_property(sampleFiles GLOBAL PROPERTY ZERUDARO_SAMPLE_FILES)
set(samplePrograms)
foreach(file IN LISTS sampleFiles)
  if(file MATCHES "\\.COM$")
    list(APPEND samplePrograms "${file}")
    list(REMOVE_ITEM sampleFiles "${file}")
  endif()
endforeach()
install(FILES ${sampleFiles} DESTINATION "${zerudaroShare}/samples")
install(PROGRAMS ${samplePrograms} DESTINATION "${zerudaroShare}/samples")
install(TARGETS democalc RUNTIME DESTINATION "${zerudaroShare}/samples")

install(FILES README.md docs/description-format.md docs/keys.md DESTINATION "${CMAKE_INSTALL_DOCDIR}")
install(FILES docs/man/zerudaro.1 docs/man/vaduvoz.1 docs/man/inpc.1 docs/man/democalc.1
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
