# The functions from which the layers under src/ are declared.

# A target that only holds a precompiled header, for other targets to reuse.
function(tarvix_add_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    # AutoGen warns of an empty source on every build.
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// Compiled only to carry a precompiled header.\n")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    list(TRANSFORM ARG_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(TARVIX_CORE_HEADERS
    algorithm array functional memory optional vector
    QColor QCoreApplication QDataStream QDir QFile QFileInfo QHash QList QLocale QMap QObject QPointer QSet
    QSettings QString QStringList QUrl QVariant)
set(TARVIX_WIDGET_HEADERS ${TARVIX_CORE_HEADERS}
    QAction QApplication QBoxLayout QCheckBox QComboBox QDialog QDialogButtonBox QGraphicsItem QGraphicsScene
    QGroupBox QLabel QLineEdit QListWidget QMenu QMessageBox QPainter QPushButton QRadioButton QSpinBox
    QTextEdit QToolButton QWidget)
tarvix_add_precompiled_header(tarvix_core_pch HEADERS ${TARVIX_CORE_HEADERS} LINKS Qt6::Gui)
tarvix_add_precompiled_header(tarvix_widgets_pch HEADERS ${TARVIX_WIDGET_HEADERS} LINKS Qt6::Widgets)

# The static library tarvix_<layer>, made of every source below the calling folder except main.cpp.
# USES names earlier layers, LINKS other libraries.
function(tarvix_add_layer layer)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARG_USES PREPEND tarvix_)

    add_library(tarvix_${layer} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    set_target_properties(tarvix_${layer} PROPERTIES AUTOMOC ON)
    # AUTOMOC does not notice a newly globbed header; without its timestamp it looks at the sources again.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/tarvix_${layer}_autogen/timestamp)
    target_include_directories(tarvix_${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tarvix_${layer} PUBLIC ${ARG_USES} ${ARG_LINKS})
    if(layer STREQUAL "foundation")
        target_precompile_headers(tarvix_${layer} REUSE_FROM tarvix_core_pch)
    else()
        target_precompile_headers(tarvix_${layer} REUSE_FROM tarvix_widgets_pch)
    endif()
endfunction()
