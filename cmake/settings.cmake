# Build settings. Each is taken from the environment variable of the same name.
macro(build_setting name default)
  if(DEFINED ENV{${name}})
    set(${name} "$ENV{${name}}")
  else()
    set(${name} "${default}")
  endif()
endmacro()

build_setting(GLINTPOINT_VERSION "1.0.2")

# Host names. An unset host stays out of the content security policy; without a static host the
# program cannot check for updates.
build_setting(GLINTPOINT_STATIC_HOST "")
build_setting(GLINTPOINT_ANALYTICS_HOST "")
# The object-storage, release-file and asset hosts, separated by blanks.
build_setting(GLINTPOINT_IMAGE_HOSTS "")

build_setting(GLINTPOINT_SUPPORT_ADDRESS "support@glintpoint.example")

# The Base64 text of a minisign public key file.
build_setting(GLINTPOINT_UPDATER_PUBKEY "")

# A build for working on the pages loads them from the Vite development server, which reloads
# them as their sources change. Releases and the installer never have it.
option(GLINTPOINT_DEVELOPMENT_SERVER "Load the pages from the development server" OFF)
if(GLINTPOINT_DEVELOPMENT_SERVER)
  set(GLINTPOINT_DEVELOPMENT_SERVER_ORIGIN "http://localhost:1420")
else()
  set(GLINTPOINT_DEVELOPMENT_SERVER_ORIGIN "")
endif()

# The AES-256 key of the built-in skins, as 64 lower-case hexadecimal digits.
build_setting(GLINTPOINT_SKIN_KEY "2de42506c05f09fc1e071abeef64ae311ad435a061f1fb7ce4e1d5bb9906c18d")
