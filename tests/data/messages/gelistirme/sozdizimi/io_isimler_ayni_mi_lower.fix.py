ad1 = input("Birinci isim: ")
ad2 = input("İkinci isim: ")
ayni_mi = ad1.lower() == ad2.lower()
if ayni_mi:
    print("İki isim aynı")
else:
    print("İsimler farklı")
