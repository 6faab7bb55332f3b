# What a publisher fills in, as in -DGLIMMET_LINK_SCHOOLS=https://example.org/schools.
foreach(link TWITTER FACEBOOK YOUTUBE APPS ITUNES FAMILIES SCHOOLS NURSERIES CONTACT)
  set(GLIMMET_LINK_${link} "" CACHE STRING "The web address that this link opens")
endforeach()
set(GLIMMET_STORE_IDENTIFIER "" CACHE STRING "The app's identifier in the store, for the rating prompt")
# Who answers for the Debian package; a publisher puts their own name and address here.
set(GLIMMET_MAINTAINER "The Glimmet developers" CACHE STRING "The maintainer named in the Debian package")
set(GLIMMET_MAINTAINER_EMAIL "glimmet@example.org" CACHE STRING "The maintainer's e-mail address")
set(GLIMMET_NOTICE "Glimmet ${PROJECT_VERSION}" CACHE STRING "The notice line of the about screen")

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
