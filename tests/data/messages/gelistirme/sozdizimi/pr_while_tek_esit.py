cevap = ''
while cevap = 'e':
    cevap = input()
