def bul():
    print("aranıyor")

sonuc = bul()
print(sonuc[0])
