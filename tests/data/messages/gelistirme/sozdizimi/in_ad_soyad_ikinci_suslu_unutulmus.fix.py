ad = input("Ad: ")
soyad = input("Soyad: ")
tam_ad = f"{ad} {soyad}"
print("Kayıt oluşturuldu:", tam_ad)
print("Harf sayısı:", len(tam_ad))
