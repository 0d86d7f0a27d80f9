cevap = 'e'
while cevap == 'e':
    cevap = input()
