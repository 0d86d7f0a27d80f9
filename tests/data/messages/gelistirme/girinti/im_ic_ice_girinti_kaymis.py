yas = int(input("Yaşınız: "))
ehliyet = input("Ehliyetiniz var mı (evet/hayır): ")
if yas >= 18:
    if ehliyet == "evet":
        print("Araba kiralayabilirsiniz")
    else:
        print("Önce ehliyet almalısınız")
      print("Kontrol tamamlandı")
else:
    print("Yaşınız yetmiyor")
