# The source folders of src/ and what each builds on: a folder may include and call only itself
# and the folders it names here, and each is listed after every folder it names, so no two
# folders can lean on each other. "platform" is the platform stand-in (every platform library).
# Each app folder but app/ is a library of its own that links what it names (shared libraries in
# the debug builds link with -z defs, so a call into a folder not named fails that folder's
# link); app/ is the executable. A lower folder that needs something of a higher one gets it
# through an interface of its own that the higher one implements (model/CoreLinks.h,
# sector/StellarLook.h, sector/OrbitZoom.h). cmake/CheckFolders.cmake checks the includes.
set(SOURCE_FOLDERS platform model server core extras sector builder flight menus galaxy panels
    search scenes app)
set(FOLDER_DEPS_platform "")
set(FOLDER_DEPS_model platform)
set(FOLDER_DEPS_server model platform)
set(FOLDER_DEPS_core server model platform)
set(FOLDER_DEPS_extras core server model platform)
set(FOLDER_DEPS_sector extras core server model platform)
set(FOLDER_DEPS_builder sector extras core model platform)
set(FOLDER_DEPS_flight builder sector extras core server model platform)
set(FOLDER_DEPS_menus builder sector core server model platform)
set(FOLDER_DEPS_galaxy menus flight builder sector extras core server model platform)
set(FOLDER_DEPS_panels core server model platform)
set(FOLDER_DEPS_search menus sector core server model platform)
set(FOLDER_DEPS_scenes search panels galaxy menus flight builder sector extras core server model
    platform)
set(FOLDER_DEPS_app scenes search panels galaxy menus flight builder sector extras core server
    model platform)
