while True:
    cevap = input("Devam mı? (e/h): ")
    print("Cevabın:", cevap)
if cevap == "h":
    break
print("Program bitti.")
