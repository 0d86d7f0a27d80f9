gorevler = {"Pazartesi": "çamaşır", "Salı": "bulaşık", "Çarşamba": "alışveriş"}
gun = input("Gün: ")
iş = gorevler.get(gun, "boş gün")
print(gun, "günü yapılacak iş:", iş)
print("Toplam görev günü:", len(gorevler))
