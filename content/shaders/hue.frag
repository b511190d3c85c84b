{% import "recolour.glsl" %}
{% call fragment_shader() %}
// The lightness of a button's face, which comes out as the tint itself.
const float kBaseLightness = 0.49;

// Saturated colours become shades of the tint; whites, greys and blacks stay as they are.
vec3 recolour(vec3 art, vec3 tint) {
    float high = max(art.r, max(art.g, art.b));
    float low = min(art.r, min(art.g, art.b));
    float saturation = (high - low) / max(1.0 - abs(high + low - 1.0), 0.1);
    return mix(art, shadeOf(tint, 0.5 * (high + low), kBaseLightness), smoothstep(0.08, 0.4, saturation));
}
{% endcall %}
