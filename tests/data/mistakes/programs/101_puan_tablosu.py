takimlar = {"Kartal": [3, 1, 3], "Aslan": [0, 3, 1], "Kanarya": [1, 1, 3]}
for takim, maclar in takimlar.items():
    puan = sum(maclar)
    print(takim, "puanı:", puan)
lider = max(takimlar, key=lambda t: sum(takimlar[t]))
print("Lider:", lider)
