kelime = input("Kelime: ")
sesliler = ""
for harf in kelime:
    if harf in "aeıioöuü":
        sesliler += harf
print("Kelimedeki sesli harfler:", sesliler)
