def en_sicak_gun(sicakliklar):
    en_buyuk = 0
    for i in range(1, len(sicakliklar)):
        if sicakliklar[i] > sicakliklar[en_buyuk]:
            en_buyuk = i
    return en_buyuk

gunler = ["Pazartesi", "Salı", "Çarşamba", "Perşembe", "Cuma"]
derece = [21, 24, 19, 27, 23]
sonuc = en_sicak_gun(derece)
print("Haftanın en sıcak günü:", gunler[sonuc])
print("O gün sıcaklık", derece[sonuc], "derece idi.")
