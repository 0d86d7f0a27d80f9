yas = int(input("Yaşınız: "))
if yas >= 18:
    print("Oy kullanabilirsiniz")
else:
    print("Henüz oy kullanamazsınız")
print("Program sona erdi")
