metin = input("Metin: ")
a_sayisi = 0
for harf in metin:
    if harf == "a":
        a_sayisi += 1
print("'a' harfi", a_sayisi, "kez geçiyor.")
