kelime = input("Kelime: ")
sesliler = ""
for harf in kelime:
    if harf in "aeıioöuü":
        sesliler.append(harf)
print("Kelimedeki sesli harfler:", sesliler)
