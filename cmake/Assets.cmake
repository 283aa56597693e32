# Builds assets/ into the data folder beside bin/. The packer finds out by itself what has changed, so it always runs.
#
# A tool that generates sources adds its folder to the global property VEXA_GENERATED_ASSETS, and the target that
# fills that folder to VEXA_ASSET_GENERATORS.
get_property(generated GLOBAL PROPERTY VEXA_GENERATED_ASSETS)
get_property(generators GLOBAL PROPERTY VEXA_ASSET_GENERATORS)

set(data ${CMAKE_BINARY_DIR}/assets)
add_custom_target(vexa-assets ALL
    COMMAND vexa-pack --output ${data} ${CMAKE_SOURCE_DIR}/assets ${generated}
    BYPRODUCTS ${data}/contents.txt
    COMMENT "Packing assets"
    VERBATIM)
add_dependencies(vexa-assets vexa-pack ${generators})
add_dependencies(playable vexa-assets)
