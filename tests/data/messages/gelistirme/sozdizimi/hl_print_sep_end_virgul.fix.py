ad = input("Ad: ")
soyad = input("Soyad: ")
print(ad,
      soyad,
      sep=" | ",
      end="!\n")
print("Kayıt tamamlandı")
