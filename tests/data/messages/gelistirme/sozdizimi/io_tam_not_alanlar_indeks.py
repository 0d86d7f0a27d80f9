isimler = ["Ali", "Ayşe", "Veli", "Fatma"]
notlar = [85, 100, 70, 100]
for i in range(len(notlar)):
    if notlar[i] = 100:
        print(isimler[i], "tam puan aldı")
