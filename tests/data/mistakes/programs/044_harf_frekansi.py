metin = "merhaba dünya"
frekans = {}
for harf in metin:
    if harf != " ":
        frekans[harf] = frekans.get(harf, 0) + 1
print("a harfi", frekans["a"], "kez geçiyor")
print("Farklı harf sayısı:", len(frekans))
