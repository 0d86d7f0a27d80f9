sehirler = ["Adana", "Rize", "Erzurum", "İzmir"]
sicakliklar = [36, 24, -5, 31]
nemler = [70, 85, 40, 55]

for i in range(len(sehirler)):
    derece = sicakliklar[i]
    nem = nemler[i]
    if (derece > 30) and nem > 60:
        print(sehirler[i], ": sıcak ve nemli, bol su için!")
    elif derece < 0:
        print(sehirler[i], ": buzlanmaya dikkat!")
    else:
        print(sehirler[i], ": hava normal.")
