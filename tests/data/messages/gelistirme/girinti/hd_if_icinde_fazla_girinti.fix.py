puan = int(input("Puan: "))
if puan > 90:
    print("Harika!")
    print("Pekiyi aldınız")
else:
    print("Daha çok çalışmalısınız")
