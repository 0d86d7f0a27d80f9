ad = input("Adın: ")
yas = input("Yaşın: ")
mesaj = "Kayıt: " + ad + ", yaş " + yas + " olarak kaydedildi."
print(mesaj)
print("Mesaj", len(mesaj), "karakter.")
