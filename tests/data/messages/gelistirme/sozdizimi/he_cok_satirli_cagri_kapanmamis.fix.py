def bilgi_yaz(ad, soyad, yas):
    print("Ad:", ad)
    print("Soyad:", soyad)
    print("Yaş:", yas)

bilgi_yaz("Zeynep",
          "Kaya",
          21)
print("Bitti")
