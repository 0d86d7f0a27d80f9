while True:
    cevap = input("Çıkmak için q: ")
    print("Girdiğiniz:", cevap)
if cevap == "q":
    break
print("Hoşça kalın")
