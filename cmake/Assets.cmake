# Builds assets/ into the data folder beside bin/, and the desktop's icons into icons/. The packer finds out by itself
# what has changed, so it always runs.
#
# A tool that generates sources adds its folder to the global property VEXA_GENERATED_ASSETS, and the target that
# fills that folder to VEXA_ASSET_GENERATORS.
get_property(generated GLOBAL PROPERTY VEXA_GENERATED_ASSETS)
get_property(generators GLOBAL PROPERTY VEXA_ASSET_GENERATORS)

set(data ${CMAKE_BINARY_DIR}/assets)
add_custom_target(vexa-assets ALL
    COMMAND vexa-pack --output ${data} --icons ${CMAKE_BINARY_DIR}/icons ${CMAKE_SOURCE_DIR}/assets ${generated}
    BYPRODUCTS ${data}/contents.txt ${CMAKE_BINARY_DIR}/icons/contents.txt
    COMMENT "Packing assets"
    VERBATIM)
add_dependencies(vexa-assets vexa-pack ${generators})
add_dependencies(playable vexa-assets)

# The last step of the build: a broken reference in a template or a table fails it.
add_custom_command(OUTPUT assets-checked
    COMMAND vexa-check
    COMMAND ${CMAKE_COMMAND} -E touch assets-checked
    DEPENDS vexa-check ${data}/contents.txt
    COMMENT "Checking assets"
    VERBATIM)
add_custom_target(vexa-assets-checked ALL DEPENDS assets-checked)
add_dependencies(vexa-assets-checked vexa-assets)
