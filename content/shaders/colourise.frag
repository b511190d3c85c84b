{% import "recolour.glsl" %}
{% call fragment_shader() %}
// Mid grey becomes the tint; white stays white and black stays black.
vec3 recolour(vec3 art, vec3 tint) {
    return shadeOf(tint, luminance(art), 0.5);
}
{% endcall %}
