# Two folders declared to build on each other: the model on the server and the server on it.
set(SOURCE_FOLDERS platform model server)
set(FOLDER_DEPS_platform "")
set(FOLDER_DEPS_model server platform)
set(FOLDER_DEPS_server model platform)
