# The Debian package of everything that the install rules put in place: `cpack -G DEB` in the
# build folder makes velmora_VERSION_ARCH.deb. Its dependencies are read off the programs by
# dpkg-shlibdeps, so the package asks for exactly the libraries that they link.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora maintainers")
set(CPACK_PACKAGE_CONTACT "Velmora maintainers <maintainers@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert an expression to its tree and simplify it")
set(CPACK_PACKAGE_DESCRIPTION "\
Velmora turns an arithmetic expression over one-character operands into its postfix
text and its expression tree, shown as an outline, and simplifies the tree by fixed
rules for 0 and 1. The window is in Russian. The command velmora-batch answers the
same questions for lines of text, as JSON Lines.")
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not linked, but the window looks for them: the fonts that its layout is measured in, and the
# plugin that draws its SVG icon.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-dejavu-extra, libqt6svg6")

include(CPack)
