def rapor_yaz(notlar):
    rapor = ""
    for ad in notlar:
        rapor = rapor + ad + ": " + str(notlar[ad]) + "\n"
    return rapor


notlar = {"Ayşe": [90, 85], "Can": [70, 75], "Elif": [100, 95]}
print("NOT RAPORU")
print(rapor_yaz(notlar))
print("Öğrenci sayısı:", len(notlar))
