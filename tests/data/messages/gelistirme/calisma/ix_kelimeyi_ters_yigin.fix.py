kelime = input("Bir kelime: ")
yigin = []
for harf in kelime:
    yigin.append(harf)
ters = ""
while yigin:
    ters += yigin.pop()
print("Tersi:", ters)
