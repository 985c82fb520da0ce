// SPDX-License-Identifier: GPL-3.0-or-later
// Asks the Wayland compositor (WAYLAND_DISPLAY) for an xdg_activation_v1
// token, as a launcher does before it starts a program, and prints it.
// Exit status 1 when the compositor offers no xdg_activation_v1 or gives no
// token.
#include "xdg-activation-v1-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <wayland-client.h>

// Set by global() during the first roundtrip if the compositor advertises xdg_activation_v1; if it
// is still null afterwards, main exits with 1.
static struct xdg_activation_v1 *activation;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    (void)data;
    (void)version;
    // Binds at version 1 whatever version is advertised, so only version-1 requests are used.
    if (strcmp(interface, xdg_activation_v1_interface.name) == 0)
        activation = wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1);
}

// Removals are ignored because the program only lives long enough for one token request.
static void globalRemove(void *data, struct wl_registry *registry, uint32_t name)
{
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registryListener = {global, globalRemove};

static void done(void *data, struct xdg_activation_token_v1 *token, const char *text)
{
    (void)token;
    // data is main's 512-byte text buffer. snprintf cuts a longer token short and always ends it
    // with NUL, so this size must match that buffer.
    snprintf(data, 512, "%s", text);
}

static const struct xdg_activation_token_v1_listener tokenListener = {done};

int main(void)
{
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "activation_token_client: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, NULL);
    // One roundtrip makes the compositor announce its globals, so activation is set before the
    // check below.
    wl_display_roundtrip(display);
    if (!activation) {
        fprintf(stderr, "activation_token_client: no xdg_activation_v1\n");
        return 1;
    }
    // An empty string means no done event has arrived yet; the loop below tests for it.
    char text[512] = "";
    struct xdg_activation_token_v1 *token = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(token, &tokenListener, text);
    xdg_activation_token_v1_commit(token);
    // Roundtrips until done() fills text. On a connection error wl_display_roundtrip returns -1,
    // which ends the loop with text still empty, so the program exits with 1.
    while (text[0] == '\0' && wl_display_roundtrip(display) >= 0) {}
    xdg_activation_token_v1_destroy(token);
    xdg_activation_v1_destroy(activation);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (text[0] == '\0')
        return 1;
    printf("%s\n", text);
    return 0;
}
