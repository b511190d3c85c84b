{% import "recolour.glsl" %}
{% call fragment_shader() %}
uniform float u_saturation;
uniform float u_lightnessFactor;

// Drains the colour from tinted art and dims it. With both uniforms at 1 nothing changes.
vec3 recolour(vec3 art, vec3 tint) {
    vec3 tinted = art * tint;
    return clamp(mix(vec3(luminance(tinted)), tinted, u_saturation) * u_lightnessFactor, 0.0, 1.0);
}
{% endcall %}
