kelime_say = {}
for kelime in input("Cümle: ").split():
    if kelime in kelime_say:
        kelime_say[kelime] += 1
    else:
        kelime_say[kelime] = 1
print(kelime_say)
