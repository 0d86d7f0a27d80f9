sayaç = 0
for harf in input("Kelime: "):
    if harf in "aeıioöuü":
        sayaç += 1
        print(harf, "sesli")
print("Sesli harf sayısı:", sayaç)
