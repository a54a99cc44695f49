# Checks that every include of the sources runs down the layers, never up or
# sideways: each folder may include only its own headers and those of the
# folders listed for it. calc/, models/ and wording/ include no Qt at all; files/ and workdir/
# include Qt Core only (their targets link Qt6::Core alone, so a widget
# header is not even found; this also catches one spelled <QtWidgets/...>).
#
#   cmake -DSOURCE_DIR=<top of the sources> -P CheckLayers.cmake
#
# Run by the build on every pass (target `layers`); a wrong include stops it.

cmake_minimum_required(VERSION 3.25)

set(layers calc models wording files workdir drawing ui/common ui/folders ui/savedfiles ui/template ui/plots ui/main cli)
set(allowed_calc calc)
set(allowed_models calc models)
set(allowed_wording calc models wording)
set(allowed_files calc models wording files)
set(allowed_workdir calc models wording files workdir)
set(allowed_drawing calc models wording files drawing)
set(allowed_ui/common calc models wording files workdir ui/common)
set(allowed_ui/folders calc models wording files workdir ui/common ui/folders)
set(allowed_ui/savedfiles calc models wording files workdir ui/common ui/folders ui/savedfiles)
set(allowed_ui/template calc models wording files workdir drawing ui/common ui/template)
set(allowed_ui/plots calc models wording files workdir ui/common ui/plots)
# ui/plots is loaded as a module: the main window does not include it.
set(allowed_ui/main calc models wording files workdir drawing ui/common ui/folders ui/savedfiles ui/template ui/main)
set(allowed_cli calc models wording files workdir drawing cli)

set(qt_core_only files workdir)
# drawing/ paints but has no windows
set(no_widgets drawing)
set(no_qt calc models wording)

set(faults "")
foreach(layer IN LISTS layers)
  file(GLOB sources LIST_DIRECTORIES false "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      if(line MATCHES "\"([^\"]+)\"")
        set(target "${CMAKE_MATCH_1}")
        if(NOT target MATCHES "/")
          continue() # a generated file beside the source (moc)
        endif()
        set(ok FALSE)
        foreach(below IN LISTS allowed_${layer})
          string(LENGTH "${below}/" n)
          string(SUBSTRING "${target}" 0 ${n} head)
          if(head STREQUAL "${below}/")
            # ui/common/x.h must not pass for ui/ alone: the rest holds no folder
            string(SUBSTRING "${target}" ${n} -1 rest)
            if(NOT rest MATCHES "/")
              set(ok TRUE)
            endif()
          endif()
        endforeach()
        if(NOT ok)
          list(APPEND faults "${shown}: ${line} (${layer}/ may include only ${allowed_${layer}})")
        endif()
      elseif(line MATCHES "<(Q[A-Za-z0-9_/]*)>")
        set(header "${CMAKE_MATCH_1}")
        if(layer IN_LIST no_qt)
          list(APPEND faults "${shown}: ${line} (${layer}/ is plain C++, no Qt)")
        elseif(layer IN_LIST qt_core_only AND header MATCHES "^Qt" AND NOT header MATCHES "^QtCore(/|$)")
          list(APPEND faults "${shown}: ${line} (${layer}/ uses Qt Core only)")
        elseif(layer IN_LIST no_widgets AND header MATCHES "^(QtWidgets|QtPrintSupport)(/|$)|^Q(Widget|Application|Printer)$")
          list(APPEND faults "${shown}: ${line} (${layer}/ draws without widgets)")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
