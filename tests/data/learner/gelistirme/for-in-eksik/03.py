def tersten_yaz(kelime):
    ters = ""
    for harf kelime:
        ters = harf + ters
    return ters


kelimeler = ["kayak", "kalem", "ada", "okul"]
for k in kelimeler:
    t = tersten_yaz(k)
    if t == k:
        print(k, "bir palindromdur.")
    else:
        print(k, "tersten:", t)
