telefonlar = {"Ali": "555"}
if telefonlar.has_key("Ali"):
    print("var")
