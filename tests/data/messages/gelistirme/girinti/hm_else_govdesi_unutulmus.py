yas = int(input("Yaşınız: "))
if yas >= 18:
    print("Oy kullanabilirsiniz")
else:
print("Program sona erdi")
