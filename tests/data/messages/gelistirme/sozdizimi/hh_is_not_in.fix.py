metin = input("Bir kelime: ")
sessizler = ""
for harf in metin:
    if harf not in "aeıioöuü":
        sessizler += harf
print("Sessiz harfler:", sessizler)
