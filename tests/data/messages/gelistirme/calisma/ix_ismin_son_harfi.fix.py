isim = input("Adınız: ")
ilk = isim[0]
son = isim[len(isim) - 1]
print(f"Adınızın ilk harfi {ilk}, son harfi {son}.")
if son in "aeıioöuü":
    print("Adınız sesli harfle bitiyor.")
