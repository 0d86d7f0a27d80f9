kelime = input("Bir kelime: ")
for harf in kelime:
    if harf in "aeıioöuü":
        # sesli harfleri şimdilik atla
        pass
    else:
        print(harf)
print("Kelime uzunluğu:", len(kelime))
