def uzunluk_yaz(deger):
    print("Uzunluk:", len(deger))

uzunluk_yaz("merhaba")
uzunluk_yaz("12345")
