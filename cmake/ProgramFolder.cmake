# Lays out the program folder beside the built binary from the sources in data/, sql/ and resources/.
file(GLOB_RECURSE _data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set(_home_stamp ${CMAKE_BINARY_DIR}/talvo_home_data.stamp)
add_custom_command(OUTPUT ${_home_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVO_APP_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data ${TALVO_APP_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVO_APP_DIR}/Config ${TALVO_APP_DIR}/Log ${TALVO_APP_DIR}/Data/CodeDataset
          ${TALVO_APP_DIR}/Data/Python_Words ${TALVO_APP_DIR}/Data/Sounds ${TALVO_APP_DIR}/Data/HtmlHelpFiles
          ${TALVO_APP_DIR}/Data/TreeMenuFiles ${TALVO_APP_DIR}/Data/HtmlChatbot ${TALVO_APP_DIR}/Data/LicenseFiles
          ${TALVO_APP_DIR}/Bin ${TALVO_APP_DIR}/qssfiles ${TALVO_APP_DIR}/images
  COMMAND ${CMAKE_COMMAND} -E touch ${_home_stamp}
  DEPENDS ${_data_files}
  COMMENT "Laying out the program folder")

# Shipped databases: sql/<name>.sql -> Config/<name>.db
file(GLOB _sql_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/sql/*.sql)
set(_db_files)
foreach(_sql ${_sql_files})
  get_filename_component(_name ${_sql} NAME_WE)
  set(_db ${TALVO_APP_DIR}/Config/${_name}.db)
  add_custom_command(OUTPUT ${_db}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TALVO_APP_DIR}/Config
    COMMAND sqlbuild ${_sql} ${_db}
    DEPENDS sqlbuild ${_sql}
    COMMENT "Building Config/${_name}.db")
  list(APPEND _db_files ${_db})
endforeach()

# Icons: resources/images/*.svg -> PNG, in the resource bundle (:/icon/images/) and in images/.
file(GLOB _svg_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/images/*.svg)
file(GLOB _raw_images CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/images/*.png ${CMAKE_SOURCE_DIR}/resources/images/*.gif)
set(_img_dir ${CMAKE_BINARY_DIR}/resources/images)
set(_png_files)
foreach(_svg ${_svg_files})
  get_filename_component(_name ${_svg} NAME_WE)
  list(APPEND _png_files ${_img_dir}/${_name}.png)
endforeach()
set(_qrc ${CMAKE_BINARY_DIR}/resources/icons.qrc)
set(_qrc_cpp ${CMAKE_BINARY_DIR}/resources/qrc_icons.cpp)
set(_img_stamp ${CMAKE_BINARY_DIR}/resources/images.stamp)
add_custom_command(OUTPUT ${_img_stamp} ${_png_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_img_dir} ${TALVO_APP_DIR}/images
  COMMAND svgrender ${_img_dir} ${_svg_files}
  COMMAND ${CMAKE_COMMAND} -DIMG_DIR=${_img_dir} -DRAW_IMAGES="${_raw_images}" -DQRC=${_qrc}
          -DAPP_IMAGES=${TALVO_APP_DIR}/images -P ${CMAKE_SOURCE_DIR}/cmake/WriteQrc.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${_img_stamp}
  DEPENDS svgrender ${_svg_files} ${_raw_images} ${CMAKE_SOURCE_DIR}/cmake/WriteQrc.cmake
  COMMENT "Rendering icons")
get_target_property(_rcc Qt5::rcc IMPORTED_LOCATION)
add_custom_command(OUTPUT ${_qrc_cpp}
  COMMAND ${_rcc} -name icons ${_qrc} -o ${_qrc_cpp}
  DEPENDS ${_img_stamp}
  COMMENT "Bundling icons")

add_custom_target(talvo_icons DEPENDS ${_img_stamp})
add_custom_target(talvo_home ALL DEPENDS ${_home_stamp} ${_db_files})
add_dependencies(talvo_home talvo_icons)

add_library(talvo_resources STATIC ${_qrc_cpp} ${CMAKE_SOURCE_DIR}/src/resources/talvoresources.cpp)
target_include_directories(talvo_resources PUBLIC ${CMAKE_SOURCE_DIR}/src/resources)
target_link_libraries(talvo_resources PUBLIC Qt5::Core)
set_target_properties(talvo_resources PROPERTIES AUTOMOC OFF)
add_dependencies(talvo_resources talvo_icons)
