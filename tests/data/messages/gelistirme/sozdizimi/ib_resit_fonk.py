def onsekiz_mi(yaş):
    return yaş = 18

yaş = int(input("Yaşınız: "))
if onsekiz_mi(yaş):
    print("Tam 18 yaşındasınız, oy kullanabilirsiniz")
else:
    print("Yaşınız:", yaş)
